# Appends one line holding every byte from 0x00 to 0xFF, then a line break, and the rest.
for code in $(seq 0 255); do printf "\\$(printf '%03o' "$code")"; done >>InputFiles/in_6.txt
printf '\n' >>InputFiles/in_6.txt
cat tail.csv >>InputFiles/in_6.txt
rm tail.csv
