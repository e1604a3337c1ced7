# The learning menu, the lesson frame and the two number lessons. The two letter lessons list
# their files in letters.cmake.
include(learning/letters.cmake)
