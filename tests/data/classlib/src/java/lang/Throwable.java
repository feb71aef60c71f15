package java.lang;

public class Throwable implements java.io.Serializable {
    public Throwable() {
    }

    public Throwable(String message) {
    }

    public String getMessage() {
        return null;
    }

    public String getLocalizedMessage() {
        return getMessage();
    }

    public String toString() {
        return null;
    }

    public void printStackTrace() {
    }

    public void printStackTrace(java.io.PrintStream s) {
    }

    public Throwable fillInStackTrace() {
        return this;
    }
}
