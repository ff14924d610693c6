# Writes a matrix file of side 317 (100,489 cells), every cell 065.
awk 'BEGIN { print 317; for (r = 0; r < 317; r++) { line = ""; for (c = 0; c < 317; c++) line = line "065 "; print line } }' >huge.txt
