package java.lang;

public class Thread implements Runnable {
    public static final int MIN_PRIORITY = 1;
    public static final int NORM_PRIORITY = 5;
    public static final int MAX_PRIORITY = 10;

    public Thread() {
    }

    public Thread(Runnable target) {
    }

    public Thread(String name) {
    }

    public Thread(Runnable target, String name) {
    }

    public static Thread currentThread() {
        return null;
    }

    public static void yield() {
    }

    public static void sleep(long millis) throws InterruptedException {
    }

    public static boolean interrupted() {
        return false;
    }

    public synchronized void start() {
    }

    public void run() {
    }

    public void interrupt() {
    }

    public boolean isInterrupted() {
        return false;
    }

    public final boolean isAlive() {
        return false;
    }

    public final void setPriority(int newPriority) {
    }

    public final int getPriority() {
        return NORM_PRIORITY;
    }

    public final void setName(String name) {
    }

    public final String getName() {
        return null;
    }

    public final void join() throws InterruptedException {
    }

    public final void join(long millis) throws InterruptedException {
    }

    public final void setDaemon(boolean on) {
    }

    public final boolean isDaemon() {
        return false;
    }

    public String toString() {
        return null;
    }
}
