# Tests of the learning menu, the lesson frame and the number lessons; letter lessons in
# letters.cmake.
include(learning/letters.cmake)
