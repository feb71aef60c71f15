package java.lang;

public final class Boolean implements java.io.Serializable {
    public static final Boolean TRUE = new Boolean(true);
    public static final Boolean FALSE = new Boolean(false);
    public static final Class TYPE = null;

    public Boolean(boolean value) {
    }

    public Boolean(String s) {
    }

    public boolean booleanValue() {
        return false;
    }

    public static Boolean valueOf(String s) {
        return null;
    }

    public static boolean getBoolean(String name) {
        return false;
    }

    public boolean equals(Object obj) {
        return false;
    }

    public int hashCode() {
        return 0;
    }

    public String toString() {
        return null;
    }
}
