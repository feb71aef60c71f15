class Funny {
    int # x;
}
