package java.lang;

import java.io.InputStream;
import java.io.PrintStream;

public final class System {
    public static final InputStream in = null;
    public static final PrintStream out = null;
    public static final PrintStream err = null;

    private System() {
    }

    public static long currentTimeMillis() {
        return 0L;
    }

    public static void arraycopy(Object src, int srcPos, Object dest, int destPos, int length) {
    }

    public static int identityHashCode(Object x) {
        return 0;
    }

    public static String getProperty(String key) {
        return null;
    }

    public static String getProperty(String key, String def) {
        return def;
    }

    public static void exit(int status) {
    }

    public static void gc() {
    }
}
