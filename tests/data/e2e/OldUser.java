class OldUser {
    void f() {
        Object o = Old.k;
    }
}
