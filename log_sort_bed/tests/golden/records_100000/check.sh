# Builds the whole expected output of the 100,000 records of setup.sh and compares it byte for
# byte with the program's output ($1): the four displays list record k (see setup.sh) in file
# order, in order of k (the name order of "State NNNNN"), in ascending order of population
# (all different), and in descending order of population.
LC_ALL=C awk 'function pad(text, width) {
    while (length(text) < width) text = " " text
    return text
  }
  function row(item, k,    v, a, growth) {
    v = (k % 2001) - 1000   # the growth in hundredths of a per cent
    a = v < 0 ? -v : v
    growth = (v < 0 ? "-" : "") int(a / 100) "." sprintf("%02d", a % 100)
    printf "|%s|State %05d     |%s|%s%% |     %s    |\n", pad(item, 6), k, pad(population[k], 12),
           pad(growth, 8), (k % 2 ? "R" : "D")
    print "|------+----------------+------------+----------+----------|"
  }
  function heading(title) {
    print ""
    print "Display Data - " title
    print ""
    print "| Item |   State Name   | Population |  Growth  | Majority |"
    print "|======+================+============+==========+==========|"
  }
  BEGIN {
    n = 100000
    for (k = 0; k < n; k++) {
      population[k] = (48271 * k) % 100003
      byPopulation[population[k]] = k
    }
    print "Data Management with Log N Sorting"
    print "=================================="
    printf "Enter file name: "
    heading("Original data after upload")
    for (i = 0; i < n; i++) row(i + 1, (7919 * i) % n)
    heading("Full list sorted by name using merge sort")
    for (k = 0; k < n; k++) row(k + 1, k)
    heading("Full list sorted by population using quick sort - lowest to highest")
    item = 0
    for (p = 0; p < 100003; p++) if (p in byPopulation) { order[item] = byPopulation[p]; row(++item, order[item - 1]) }
    heading("Full list reversed to show population sorted highest to lowest")
    for (i = 0; i < n; i++) row(i + 1, order[n - 1 - i])
    print ""
    print "Program End"
  }' >expected.txt
cmp expected.txt "$1"
