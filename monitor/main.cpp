// tavix: start-up and shut-down (placeholder until the monitor lands).
int main() { return 0; }
