# The data file name names a folder.
mkdir StateData.csv
