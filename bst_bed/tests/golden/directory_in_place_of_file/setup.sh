# The data file name names a folder.
mkdir StateTempData.csv
