# Writes states.csv: a header and 100,000 records. Record 51 is "Wyoming" and the last one is
# "North Dakota", so both fall beyond the table's 50 places; the others are named
# "Place NNNNN" with NNNNN = 7919 * i modulo 100000 (all different), population 271 * i modulo
# 1000 (all different among the first 50), growth ((13 * i) mod 21 - 10) / 1000 (many ties).
awk 'BEGIN {
  print "State,Population,Growth,Majority"
  for (i = 1; i <= 100000; i++) {
    if (i == 51) name = "Wyoming"
    else if (i == 100000) name = "North Dakota"
    else name = sprintf("Place %05d", (7919 * i) % 100000)
    printf "%s,%d,%.3f,%s\n", name, (271 * i) % 1000, ((13 * i) % 21 - 10) / 1000, (i % 2 ? "R" : "D")
  }
}' >states.csv
