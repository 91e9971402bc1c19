// Program entry. Until the application's own start-up exists, the program only
// registers the framework's reflected classes and ends.

int main() { return 0; }
