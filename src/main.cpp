// cosmolark: the game in real windows.
int main() { return 0; }
