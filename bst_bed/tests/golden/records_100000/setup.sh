# Writes a header and 100,000 records: North Carolina and Alabama, then ten rounds over 9,999
# states named State 0000 to State 9998 in a scrambled order (k = i * 6181 mod 9999), their
# temperatures changing with the round, then Wyoming eight times over. Later lines of a state
# replace its data, so the tree ends with 10,002 nodes holding the last round's values.
awk 'BEGIN {
  print "State,AvgTemp,LowTemp,HighTemp"
  print "North Carolina,59,-34,110"
  print "Alabama,62.8,-27,112"
  for (r = 0; r < 10; r++) {
    for (i = 0; i < 9999; i++) {
      k = (i * 6181) % 9999
      v = k + r
      printf "State %04d,%d.25,-%d,%d\n", k, v % 100, 1 + v % 50, 100 + v % 30
    }
  }
  for (j = 0; j < 8; j++) printf "Wyoming,%d,-66,115\n", 40 + j
}' >StateTempData.csv
