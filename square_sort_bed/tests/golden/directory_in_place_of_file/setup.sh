# The typed name belongs to a folder, not a file.
mkdir states.csv
