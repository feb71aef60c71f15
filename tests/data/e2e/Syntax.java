class S {
    int ;
}
