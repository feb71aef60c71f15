public class A {
    int x = 0;
}
