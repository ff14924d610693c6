# Writes states.csv: a header and 100,000 records. Record i (0-based) is named "State NNNNN" with
# NNNNN = k = 7919 * i modulo 100000 (all different, in no order); its population is
# 48271 * k modulo 100003 (all different, since 100003 is prime), its growth
# ((k mod 2001) - 1000) / 10000 and its majority letter "R" for odd k, "D" for even k.
awk 'BEGIN {
  print "State,Population,Growth,Majority"
  for (i = 0; i < 100000; i++) {
    k = (7919 * i) % 100000
    printf "State %05d,%d,%.4f,%s\n", k, (48271 * k) % 100003, ((k % 2001) - 1000) / 10000, (k % 2 ? "R" : "D")
  }
}' >states.csv
