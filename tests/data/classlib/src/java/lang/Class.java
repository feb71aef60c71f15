package java.lang;

public final class Class implements java.io.Serializable {
    private Class() {
    }

    public static Class forName(String className) throws ClassNotFoundException {
        return null;
    }

    public Object newInstance() throws InstantiationException, IllegalAccessException {
        return null;
    }

    public boolean isInstance(Object obj) {
        return false;
    }

    public boolean isInterface() {
        return false;
    }

    public boolean isArray() {
        return false;
    }

    public String getName() {
        return null;
    }

    public Class getSuperclass() {
        return null;
    }

    public Class[] getInterfaces() {
        return null;
    }

    public String toString() {
        return null;
    }
}
