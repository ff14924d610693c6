// A C++ program that does nothing: its run time is the start-up cost that bounds the suite's
// small runs (tools/run_bench.sh times it beside each program).

int main() { return 0; }
