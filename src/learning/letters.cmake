# The two letter lessons (binary to text, text to binary).
