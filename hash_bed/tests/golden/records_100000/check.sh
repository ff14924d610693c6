# The heading, the 50 loading lines 2000 times over, then the rest of the run.
{ cat head.txt; for round in $(seq 1 2000); do cat block.txt; done; cat tail.txt; } >expected.txt
cmp expected.txt "$1"
