# Writes states.csv in the current folder: a header, one record, a line of the 256 bytes 0x00 to
# 0xFF in order, and one more record. The sort beds' golden cases line_of_binary_bytes use it.
{
  printf 'State,Population,Growth,Majority\nWyoming,576851,0.023,R\n'
  for code in $(seq 0 255); do
    printf "\\$(printf '%03o' "$code")"
  done
  printf '\nVermont,643077,0.028,D\n'
} >states.csv
