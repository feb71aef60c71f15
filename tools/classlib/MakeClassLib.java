// Writes an API-only image of the running JDK's java.* and javax.* packages as
// version-45.3 class files into one zip archive, for the analyser's class path.
//
// Every public class of an exported java.* or javax.* package (nested classes
// when they and all their enclosing classes are public or protected) is a root.
// Each class kept is rewritten with its public and protected fields and methods
// only: no code, no generic signatures, no annotations, only attributes a 1.1
// class file knows (SourceFile, ConstantValue, Exceptions), and only access
// flags a 1.1 class file knows. Every class named by a kept superclass,
// interface, member descriptor or throws list is kept too, so the image is
// closed. Default interface methods become abstract; static interface methods,
// which 1.1 could not have, are dropped, as are synthetic and bridge methods.
//
// Usage: java -cp asm.jar:asm-tree.jar:DIR MakeClassLib OUTPUT.zip

import java.io.BufferedOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.lang.module.ModuleDescriptor;
import java.lang.module.ModuleFinder;
import java.lang.module.ModuleReference;
import java.net.URI;
import java.nio.file.FileSystem;
import java.nio.file.FileSystems;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.time.LocalDateTime;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.stream.Stream;
import java.util.zip.CRC32;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;
import org.objectweb.asm.ClassReader;
import org.objectweb.asm.ClassWriter;
import org.objectweb.asm.Opcodes;
import org.objectweb.asm.Type;
import org.objectweb.asm.tree.ClassNode;
import org.objectweb.asm.tree.FieldNode;
import org.objectweb.asm.tree.InnerClassNode;
import org.objectweb.asm.tree.MethodNode;

public final class MakeClassLib implements Opcodes {
    private static final int CLASS_FLAGS =
            ACC_PUBLIC | ACC_FINAL | ACC_SUPER | ACC_INTERFACE | ACC_ABSTRACT;
    private static final int FIELD_FLAGS = ACC_PUBLIC | ACC_PRIVATE | ACC_PROTECTED | ACC_STATIC
            | ACC_FINAL | ACC_VOLATILE | ACC_TRANSIENT;
    private static final int METHOD_FLAGS = ACC_PUBLIC | ACC_PRIVATE | ACC_PROTECTED | ACC_STATIC
            | ACC_FINAL | ACC_SYNCHRONIZED | ACC_NATIVE | ACC_ABSTRACT;
    private static final int API = ACC_PUBLIC | ACC_PROTECTED;

    // Internal class name -> its class file in the run-time image.
    private final Map<String, Path> index = new HashMap<>();
    private final Map<String, ClassNode> nodes = new HashMap<>();
    private final Map<String, Boolean> apiClass = new HashMap<>();
    private final Set<String> apiPackages = new TreeSet<>();
    private final Map<String, byte[]> image = new TreeMap<>();
    private final Deque<String> work = new ArrayDeque<>();
    private final Set<String> queued = new TreeSet<>();
    private int roots;

    public static void main(String[] args) throws IOException {
        if (args.length != 1) {
            System.err.println("usage: MakeClassLib OUTPUT.zip");
            System.exit(2);
        }
        long start = System.nanoTime();
        MakeClassLib maker = new MakeClassLib();
        maker.indexImage();
        maker.findRoots();
        maker.closeOver();
        maker.writeZip(Paths.get(args[0]));
        System.out.printf("%s: %d classes (%d API roots, %d more named by them) from %d packages"
                        + " of JDK %s, %.1f s%n",
                args[0], maker.image.size(), maker.roots, maker.image.size() - maker.roots,
                maker.apiPackages.size(), Runtime.version(), (System.nanoTime() - start) / 1e9);
    }

    private void indexImage() throws IOException {
        FileSystem jrt = FileSystems.getFileSystem(URI.create("jrt:/"));
        List<Path> modules;
        try (Stream<Path> s = Files.list(jrt.getPath("/modules"))) {
            modules = s.sorted().toList();
        }
        for (Path module : modules) {
            try (Stream<Path> s = Files.walk(module)) {
                s.filter(p -> p.toString().endsWith(".class")).forEach(p -> {
                    String name = module.relativize(p).toString();
                    name = name.substring(0, name.length() - ".class".length());
                    if (!name.equals("module-info") && !name.endsWith("/package-info")) {
                        index.putIfAbsent(name, p);
                    }
                });
            }
        }
        for (ModuleReference ref : ModuleFinder.ofSystem().findAll()) {
            for (ModuleDescriptor.Exports e : ref.descriptor().exports()) {
                String pkg = e.source();
                if (!e.isQualified() && (pkg.startsWith("java.") || pkg.startsWith("javax."))) {
                    apiPackages.add(pkg.replace('.', '/'));
                }
            }
        }
    }

    private ClassNode node(String name) {
        ClassNode node = nodes.get(name);
        if (node == null) {
            Path path = index.get(name);
            if (path == null) {
                return null;
            }
            try {
                node = new ClassNode();
                new ClassReader(Files.readAllBytes(path))
                        .accept(node, ClassReader.SKIP_CODE | ClassReader.SKIP_FRAMES);
            } catch (IOException e) {
                throw new IllegalStateException("cannot read " + path, e);
            }
            nodes.put(name, node);
        }
        return node;
    }

    // Whether user code outside the package can name the class: public, and for
    // a nested class every enclosing class accessible and the class itself
    // declared public or protected. Local and anonymous classes never are.
    private boolean isApi(String name) {
        Boolean known = apiClass.get(name);
        if (known != null) {
            return known;
        }
        ClassNode node = node(name);
        boolean api = node != null && (node.access & ACC_PUBLIC) != 0
                && (node.access & (ACC_SYNTHETIC | ACC_MODULE)) == 0;
        if (api) {
            for (InnerClassNode inner : node.innerClasses) {
                if (inner.name.equals(name)) {
                    api = inner.outerName != null && inner.innerName != null
                            && (inner.access & API) != 0 && (inner.access & ACC_SYNTHETIC) == 0
                            && isApi(inner.outerName);
                    break;
                }
            }
        }
        apiClass.put(name, api);
        return api;
    }

    private void findRoots() {
        for (String name : new TreeSet<>(index.keySet())) {
            int slash = name.lastIndexOf('/');
            if (slash > 0 && apiPackages.contains(name.substring(0, slash)) && isApi(name)) {
                queue(name);
                roots++;
            }
        }
    }

    private void queue(String name) {
        if (queued.add(name)) {
            work.add(name);
        }
    }

    private void queueType(Type type) {
        if (type.getSort() == Type.ARRAY) {
            type = type.getElementType();
        }
        if (type.getSort() == Type.OBJECT) {
            queue(type.getInternalName());
        }
    }

    private void closeOver() {
        while (!work.isEmpty()) {
            String name = work.poll();
            ClassNode node = node(name);
            if (node == null) {
                throw new IllegalStateException("class " + name + " is named but not in the JDK");
            }
            image.put(name, rewrite(node));
        }
    }

    // The class as a 1.1 compiler would have written its API; queues every class it names.
    private byte[] rewrite(ClassNode node) {
        boolean isInterface = (node.access & ACC_INTERFACE) != 0;
        int access = node.access & CLASS_FLAGS;
        access = isInterface ? (access & ~ACC_SUPER) | ACC_ABSTRACT : access | ACC_SUPER;
        ClassWriter out = new ClassWriter(0);
        out.visit(V1_1, access, node.name, null, node.superName,
                node.interfaces.toArray(new String[0]));
        if (node.superName != null) {
            queue(node.superName);
        }
        node.interfaces.forEach(this::queue);
        if (node.sourceFile != null) {
            out.visitSource(node.sourceFile, null);
        }
        for (FieldNode f : node.fields) {
            if ((f.access & API) == 0 || (f.access & ACC_SYNTHETIC) != 0) {
                continue;
            }
            boolean constant = (f.access & (ACC_STATIC | ACC_FINAL)) == (ACC_STATIC | ACC_FINAL);
            out.visitField(f.access & FIELD_FLAGS, f.name, f.desc, null, constant ? f.value : null)
                    .visitEnd();
            queueType(Type.getType(f.desc));
        }
        for (MethodNode m : node.methods) {
            if ((m.access & API) == 0 || (m.access & (ACC_SYNTHETIC | ACC_BRIDGE)) != 0
                    || m.name.equals("<clinit>")) {
                continue;
            }
            int flags = m.access & METHOD_FLAGS;
            if (isInterface) {
                if ((flags & ACC_STATIC) != 0) {
                    continue;
                }
                flags = ACC_PUBLIC | ACC_ABSTRACT;
            }
            String[] exceptions =
                    m.exceptions.isEmpty() ? null : m.exceptions.toArray(new String[0]);
            out.visitMethod(flags, m.name, m.desc, null, exceptions).visitEnd();
            Type method = Type.getMethodType(m.desc);
            for (Type t : method.getArgumentTypes()) {
                queueType(t);
            }
            queueType(method.getReturnType());
            m.exceptions.forEach(this::queue);
        }
        out.visitEnd();
        return out.toByteArray();
    }

    private void writeZip(Path target) throws IOException {
        Path dir = target.toAbsolutePath().getParent();
        Files.createDirectories(dir);
        Path tmp = Files.createTempFile(dir, ".classes", ".zip.tmp");
        try {
            try (OutputStream file = new BufferedOutputStream(Files.newOutputStream(tmp));
                    ZipOutputStream zip = new ZipOutputStream(file)) {
                // Stored, not deflated, as a JDK's classes.zip is: the
                // analyser reads each class it uses at every run, and
                // inflating them was a tenth of a run's work.
                zip.setMethod(ZipOutputStream.STORED);
                LocalDateTime time = LocalDateTime.of(1999, 1, 1, 0, 0);
                // In the byte order of the entry names, which the analyser
                // would otherwise sort at each start.
                Map<String, byte[]> entries = new TreeMap<>();
                for (Map.Entry<String, byte[]> e : image.entrySet())
                    entries.put(e.getKey() + ".class", e.getValue());
                for (Map.Entry<String, byte[]> e : entries.entrySet()) {
                    ZipEntry entry = new ZipEntry(e.getKey());
                    entry.setTimeLocal(time);
                    CRC32 crc = new CRC32();
                    crc.update(e.getValue());
                    entry.setCrc(crc.getValue());
                    entry.setSize(e.getValue().length);
                    entry.setCompressedSize(e.getValue().length);
                    zip.putNextEntry(entry);
                    zip.write(e.getValue());
                    zip.closeEntry();
                }
            }
            // A temporary file is private; the library is for every user.
            Files.setPosixFilePermissions(tmp, PosixFilePermissions.fromString("rw-r--r--"));
            Files.move(tmp, target, StandardCopyOption.REPLACE_EXISTING,
                    StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(tmp);
        }
    }
}
