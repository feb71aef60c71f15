public class Circle extends Shape {
    private double radius;
    int Count;

    public Circle(double radius) {
        super("circle");
        this.radius = radius;
    }

    public double area() {
        return 3.14159 * radius * radius;
    }

    public double Grow(double by) {
        double name = radius + by;
        return name;
    }

    public double rim(int sides) {
        double total = 0;
        for (int i = 0; i < sides; i++)
            total += radius;
        return total;
    }
}
