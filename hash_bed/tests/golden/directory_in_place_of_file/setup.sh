# The data file name names a folder.
mkdir inData.csv
