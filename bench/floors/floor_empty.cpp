// The floor of --version and --help: an empty C++ program, linked with libstdc++.
int main() { return 0; }
