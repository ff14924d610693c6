# The data file name names a folder.
mkdir Students.txt
