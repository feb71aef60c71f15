package java.lang;

public final class Math {
    public static final double E = 2.7182818284590452354;
    public static final double PI = 3.14159265358979323846;

    private Math() {
    }

    public static int abs(int a) {
        return a;
    }

    public static long abs(long a) {
        return a;
    }

    public static float abs(float a) {
        return a;
    }

    public static double abs(double a) {
        return a;
    }

    public static int max(int a, int b) {
        return a;
    }

    public static long max(long a, long b) {
        return a;
    }

    public static double max(double a, double b) {
        return a;
    }

    public static int min(int a, int b) {
        return a;
    }

    public static long min(long a, long b) {
        return a;
    }

    public static double min(double a, double b) {
        return a;
    }

    public static double sqrt(double a) {
        return a;
    }

    public static double pow(double a, double b) {
        return a;
    }

    public static double floor(double a) {
        return a;
    }

    public static double ceil(double a) {
        return a;
    }

    public static int round(float a) {
        return 0;
    }

    public static long round(double a) {
        return 0L;
    }

    public static double sin(double a) {
        return a;
    }

    public static double cos(double a) {
        return a;
    }

    public static double random() {
        return 0.0;
    }
}
