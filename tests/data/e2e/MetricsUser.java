class MetricsUser {
    int total = Metrics.twice(Metrics.LIMIT);
    Object kind = Metrics.class;

    void use() {
        Metrics.Counter counter = new Metrics.Counter();
        counter.hit();
        total += Metrics.Shape.SIDES;
    }
}
