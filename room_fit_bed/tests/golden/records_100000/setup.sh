# Writes 50,000 rooms (Hall k, number k, 100 seats) and 50,000 courses (Course k, k mod 90 + 1
# students): 100,000 records, of which each list keeps its first 25.
mkdir -p InputFiles
awk 'BEGIN { print "Building Name, Room Number, Room Capacity"
  for (k = 1; k <= 50000; k++) printf "Hall %d,%d,100\n", k, k
  print "End Room Data"; print "Course Name, Course Size"
  for (k = 1; k <= 50000; k++) printf "Course %d,%d\n", k, k % 90 + 1
  print "End Class Data" }' >InputFiles/in_6.txt
