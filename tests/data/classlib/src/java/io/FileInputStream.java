package java.io;

public class FileInputStream extends InputStream {
    public FileInputStream(String name) throws FileNotFoundException {
    }

    public native int read() throws IOException;

    public int read(byte[] b, int off, int len) throws IOException {
        return -1;
    }

    public int available() throws IOException {
        return 0;
    }

    public void close() throws IOException {
    }

    protected void finalize() throws IOException {
    }
}
