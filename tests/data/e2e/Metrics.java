public final class Metrics {
    public static final int LIMIT = 10;
    static int count;
    private final String name = "m";
    int size;
    int width, height;

    interface Shape {
        int SIDES = 4;
        void draw();
    }

    Metrics() {
        size = LIMIT;
    }

    {
        count = LIMIT + size;
        reset();
    }

    public void draw() {
    }

    final int area() {
        return width * height;
    }

    void reset() {
        Runnable later = new Runnable() {
            public void run() {
                count = 0;
            }
        };
        later.run();
    }

    static int twice(int n) {
        return n * 2;
    }

    static final int thrice(int n) {
        return n * 3;
    }

    static class Counter {
        int hits;

        void hit() {
            hits++;
        }
    }
}
