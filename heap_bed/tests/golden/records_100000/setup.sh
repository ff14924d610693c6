# Writes 100,000 students: Student i;100000+i;F or M;(i mod 400)/100.
awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "Student %d;%d;%s;%.2f\n", i, 100000 + i, (i % 2 ? "F" : "M"), (i % 400) / 100 }' >Students.txt
