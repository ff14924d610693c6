# Writes states.csv: a header, one record, a line of the 256 bytes 0x00 to 0xFF in order, and
# one more record (the generator is shared with the other sort bed's case).
bash "$(dirname "${BASH_SOURCE[0]}")/../../../../test_support/binary_line_states.sh"
