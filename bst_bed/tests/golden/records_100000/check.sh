# Checks the output of 100,000 records against the layout: a loading line for every record in file
# order, the in-order displays in ascending name order with each state's last values, the removal
# lines, and for the preorder and postorder displays their numbering, their records (each
# remaining state once) and the root's place.
out=$1
awk '
function avg(v) { return sprintf("%d.25", v % 100) + 0 }
function low(v) { return -(1 + v % 50) }
function high(v) { return 100 + v % 30 }
function loadLine(n, name, a, l, h) {
  printf "%2d) State name: %s, Avg Temp: %5.2f, Low Temp: %5.2f, High Temp: %5.2f\n", n, name, a, l, h
}
function text(name, a, l, h) { return sprintf("%s/%0.2f/%0.2f/%0.2f", name, a, l, h) }
function inOrder(skipNc, skipAl, skipWy,   n, k) {
  n = 0
  if (!skipAl) printf "%2d)   %s\n", ++n, text("Alabama", 62.8, -27, 112)
  if (!skipNc) printf "%2d)   %s\n", ++n, text("North Carolina", 59, -34, 110)
  for (k = 0; k < 9999; k++) printf "%2d)   %s\n", ++n, text(sprintf("State %04d", k), avg(k + 9), low(k + 9), high(k + 9))
  if (!skipWy) printf "%2d)   %s\n", ++n, text("Wyoming", 47, -66, 115)
}
BEGIN {
  print ""; print "Binary Search Tree Test Program"; print "==============================="
  print ""; print "Begin Loading Data From File"
  loadLine(1, "North Carolina", 59, -34, 110); loadLine(2, "Alabama", 62.8, -27, 112)
  n = 2
  for (r = 0; r < 10; r++)
    for (i = 0; i < 9999; i++) { k = (i * 6181) % 9999; loadLine(++n, sprintf("State %04d", k), avg(k + r), low(k + r), high(k + r)) }
  for (j = 0; j < 8; j++) loadLine(++n, "Wyoming", 40 + j, -66, 115)
  print "End Loading Data From File"; print ""
  print ""; print "In order traversal: "; inOrder(0, 0, 0)
  print ""; print "Creating duplicate tree"; print ""; print "Inorder Display of copied tree:"; inOrder(0, 0, 0)
  print ""; print "Removing North Carolina"; print "Removed from Tree: " text("North Carolina", 59, -34, 110); print ""
  print ""; print "Preorder Display:"; print "SORTED"; inOrder(1, 0, 0)
  print ""; print "Removing Alabama"; print "Removed from Tree: " text("Alabama", 62.8, -27, 112); print ""
  print ""; print "Postorder Display:"; print "SORTED"; inOrder(1, 1, 0)
  print ""; print "Removing Wyoming"; print "Removed from Tree: " text("Wyoming", 47, -66, 115); print ""
  print ""; print "Inorder Display:"; inOrder(1, 1, 1)
  print ""; print "End Program"
}' >expected_view.txt
# The actual output with each preorder and postorder display put in name order (after checking
# that it is numbered 1, 2, 3, ...) and marked SORTED; the root, State 0000 since the removal of
# North Carolina, must open the preorder display and close the postorder display.
awk -v sorted=sorted_part.txt '
function flush(   cmd, i) {
  if (n == 0) return
  for (i = 1; i <= n; i++) if (number[i] != i) { print "bad numbering at " i > "/dev/stderr"; bad = 1 }
  print "SORTED"
  close(sorted)
  for (i = 1; i <= n; i++) print body[i] > sorted
  close(sorted)
  cmd = "LC_ALL=C sort " sorted
  i = 0
  while ((cmd | getline line) > 0) printf "%2d)   %s\n", ++i, line
  close(cmd)
  n = 0
}
/^(Preorder|Postorder) Display:$/ { print; collecting = 1; kind = $1; next }
collecting && /^ *[0-9]+\)   / {
  n++; split($0, parts, ")   "); number[n] = parts[1] + 0; body[n] = substr($0, index($0, ")   ") + 4)
  if (kind == "Preorder" && n == 1 && body[1] !~ /^State 0000\//) { print "preorder root" > "/dev/stderr"; bad = 1 }
  last = body[n]; next
}
collecting {
  if (kind == "Postorder" && last !~ /^State 0000\//) { print "postorder root" > "/dev/stderr"; bad = 1 }
  flush(); collecting = 0
}
{ print }
END { flush(); exit bad }' "$out" >actual_view.txt || exit 1
cmp -s expected_view.txt actual_view.txt || { diff expected_view.txt actual_view.txt | head -20; exit 1; }
