# Appends one line holding every byte from 0x00 to 0xFF, then a line break, and the rest.
for code in $(seq 0 255); do printf "\\$(printf '%03o' "$code")"; done >>bin.txt
printf '\n' >>bin.txt
cat tail.csv >>bin.txt
rm tail.csv
