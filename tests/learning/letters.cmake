# Tests of the two letter lessons.
