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
}
