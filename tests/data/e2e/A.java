public class A {
    private int x;
}
