# Writes a header and 100,000 records named State 1 to State 100000.
awk 'BEGIN { print "State,Population,Growth,Majority";
  for (i = 1; i <= 100000; i++) printf "State %d,%d,0.%03d,%s\n", i, i * 7, i % 1000, (i % 2 ? "D" : "R") }' >StateData.csv
