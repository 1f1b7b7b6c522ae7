#include <cstdio>
int main(int argc, char** argv) { std::puts("herotown"); return 0; }
