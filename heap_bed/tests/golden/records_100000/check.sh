# The heading, an uploading line and a count line for every student (the count stays at 50,
# height 5, from the 50th on), then the five removals of the highest priorities in tail.txt.
{ printf '\nHEAP TYPE TEST\n==============\n\n'
  awk 'BEGIN { for (i = 1; i <= 100000; i++) { c = i < 50 ? i : 50; h = 0; for (n = c; n >= 2; n = int(n / 2)) h++
      printf "%3d) Uploading Student %d\nCurrent count: %d, current tree height: %d\n\n", i, i, c, h } }'
  cat tail.txt; } >expected.txt
cmp expected.txt "$1"
