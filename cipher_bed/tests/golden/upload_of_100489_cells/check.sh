# The run up to the upload prompt as for Hi, then 317 rows of 317 cells of 65, and the
# uploaded string: no end marker, so 255 letters A, the most the text buffer holds.
{ cat head.txt; echo; echo "Display uploaded data:"
  awk 'BEGIN { for (r = 0; r < 317; r++) { line = ""; for (c = 0; c < 317; c++) line = line "65 "; print line } }'
  echo; echo "Decrypting the uploaded string"; echo
  printf 'Uploaded string: %s\n' "$(printf 'A%.0s' $(seq 1 255))"; echo; echo "Program End"; } >expected.txt
cmp expected.txt "$1"
