# The data file name names a folder.
mkdir -p InputFiles/in_6.txt
