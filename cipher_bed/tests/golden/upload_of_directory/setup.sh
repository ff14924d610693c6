# The upload file name names a folder.
mkdir dir.txt
