#include <cstdio>

int main() {
    std::puts("Grocer");
    return 0;
}
