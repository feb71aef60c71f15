import java.util.Vector;

/** A shape that knows its name and its points. */
public abstract class Shape {
    protected String name;
    Vector Points = new Vector();

    public Shape(String name) {
        this.name = name;
    }

    public abstract double area();

    public String describe(int kind) {
        String text = "";
        String unused = name;
        switch (kind) {
        case 0:
            text = "small";
            break;
        case 1:
            text = "large";
        }
        return text + " " + name;
    }
}
