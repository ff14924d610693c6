# Appends one line holding every byte from 0x00 to 0xFF, then a line break, and the rest.
for code in $(seq 0 255); do printf "\\$(printf '%03o' "$code")"; done >>Students.txt
printf '\n' >>Students.txt
cat tail.csv >>Students.txt
rm tail.csv
