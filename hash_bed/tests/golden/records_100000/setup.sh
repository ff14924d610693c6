# Writes the 50 states of states.csv 2000 times over: 100,000 records, each state's
# later lines replacing its record in the table.
for round in $(seq 1 2000); do cat states.csv; done >inData.csv
