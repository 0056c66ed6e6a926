/*
 * Exercises OBJ reading and writing through real files in a scratch directory. Text is written to
 * disk, loaded into a mesh and compared, and for export the mesh is saved, inspected as text and
 * loaded again. The central rule is that the pair is stable: once a file has been saved, reading
 * and saving it again must reproduce it byte for byte. Malformed corners are dropped rather than
 * failing the load, but a file that yields no triangle is an error.
 */
#include "engine/core/text_util.h"
#include "engine/assets/obj_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quor {
namespace {

// Gives each test its own directory, named after the process id and the test, so that test
// processes running in parallel do not touch each other's files.
class ObjIo : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("quor_obj_" + std::to_string(::getpid()) + "_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears anything left by an earlier run that ended before TearDown and had the same
        // process id.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a caller reads it. Binary mode keeps line endings as given, which the
        // CRLF case needs.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::optional<MeshAsset> read(const std::string& text, std::string* error = nullptr) {
        // The fixed file name matters: tests expect the mesh's source_name to be \"model\" and
        // error texts to mention model.obj.
        return load_obj_file(write("model.obj", text), error);
    }
    static std::string slurp(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path dir_;
};

// Four corners of a unit square without a face, so each test appends its own. OBJ numbers them 1
// to 4, and the mesh indices start at 0.
const char* kQuad = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";

TEST_F(ObjIo, FacesResolveIndicesAndTriangulateAsFans) {
    struct Case {
        std::string text;
        std::size_t vertices;
        std::vector<std::uint32_t> indices;
    };
    // In order: a quad split into a fan, negative indices counted back from the latest vertex, a
    // corner out of range, a corner whose number overflows 32 bits, statements to ignore, and CRLF
    // endings. In the third case the bad face keeps corners 1 and 2, too few for a triangle, yet
    // both already became vertices, so the mesh has 4 while its one triangle uses 0, 2 and 3.
    const std::vector<Case> cases = {
        {std::string(kQuad) + "f 1 2 3 4\n", 4, {0, 1, 2, 0, 2, 3}},
        {"v 0 0 0\nv 1 0 0\nv 1 1 0\nf -3 -2 -1\n", 3, {0, 1, 2}},
        {std::string(kQuad) + "f 1 2 99\nf 1 3 4\n", 4, {0, 2, 3}},
        {std::string(kQuad) + "f 99999999999/1/1 1 2 3\n", 3, {0, 1, 2}},
        {std::string(kQuad) + "o thing\ng group\nusemtl red\nmtllib x.mtl\ns 1\nf 1 2 3 4\n", 4, {0, 1, 2, 0, 2, 3}},
        {std::string(kQuad) + "f 1 2 3 4\r\n", 4, {0, 1, 2, 0, 2, 3}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto mesh = read(c.text, &error);
        ASSERT_TRUE(mesh) << c.text << error;
        EXPECT_EQ(mesh->vertices.size(), c.vertices) << c.text;
        EXPECT_EQ(mesh->indices, c.indices) << c.text;
        // The name is the file stem with a prefix, and the object and group statements in the text
        // do not change it.
        EXPECT_EQ(mesh->name, "obj_model");
        EXPECT_EQ(mesh->source_name, "model");
        EXPECT_TRUE(mesh->submeshes.empty());
        EXPECT_EQ(mesh->material.base_color[0], 0.84f);
    }
}

TEST_F(ObjIo, ACubeWithFullCornersGetsOneVertexPerDistinctTriple) {
    std::string text;
    // The bits of i are the coordinates: bit 0 is x, bit 1 is y and bit 2 is z. The first face, 2
    // 4 8 6, is therefore the side at x = 1, matching the first normal.
    for (int i = 0; i < 8; ++i) text += "v " + std::to_string(i & 1) + " " + std::to_string((i >> 1) & 1) + " " + std::to_string((i >> 2) & 1) + "\n";
    for (const char* n : {"1 0 0", "-1 0 0", "0 1 0", "0 -1 0", "0 0 1", "0 0 -1"}) text += std::string("vn ") + n + "\n";
    for (int i = 0; i < 14; ++i) text += "vt " + std::to_string(i / 14.0) + " 0.5\n";
    const int faces[6][4] = {{2, 4, 8, 6}, {1, 5, 7, 3}, {3, 7, 8, 4}, {1, 2, 6, 5}, {5, 6, 8, 7}, {1, 3, 4, 2}};
    for (int f = 0; f < 6; ++f) {
        text += "f";
        for (int k = 0; k < 4; ++k) {
            text += " " + std::to_string(faces[f][k]) + "/" + std::to_string((f * 2 + k) % 14 + 1) + "/" + std::to_string(f + 1);
        }
        text += "\n";
    }
    const auto mesh = read(text);
    ASSERT_TRUE(mesh);
    // Each face has its own normal, so no corner triple repeats across faces: 6 * 4 = 24 vertices,
    // although there are only 8 positions. Two triangles per face give 36 indices.
    EXPECT_EQ(mesh->vertices.size(), 24u);
    EXPECT_EQ(mesh->indices.size(), 36u);
    EXPECT_EQ(mesh->vertices[0].normal, (Vec3{1, 0, 0}));  // given normals are kept
}

TEST_F(ObjIo, NormalsAndTextureCoordinatesFollowTheirReferences) {
    // The corners leave out the texture reference, so the coordinate in the file must not be
    // picked up. The UV stays (0, 0) and is not flipped to (0, 1). The normal of length 5 is
    // scaled to unit length.
    const auto with_normal = read("v 0 0 0\nv 1 0 0\nv 0 0 1\nvt 0.3 0.3\nvn 0 0 5\nf 1//1 2//1 3//1\n");
    ASSERT_TRUE(with_normal);
    for (const Vertex& v : with_normal->vertices) {
        EXPECT_EQ(v.normal, (Vec3{0, 0, 1}));
        EXPECT_EQ(v.uv, (Vec2{0, 0}));
    }
    const auto recomputed = read("v 0 0 0\nv 1 0 0\nv 0 0 1\nf 1 2 3\n");
    ASSERT_TRUE(recomputed);
    // The triangle lies in the y = 0 plane, so its computed normal is along y. The absolute value
    // leaves the side open, since this test is not about winding.
    EXPECT_EQ(std::fabs(recomputed->vertices[0].normal.y), 1.0f);
    EXPECT_EQ(recomputed->vertices[0].normal.x, 0.0f);

    const auto flipped = read("v 0 0 0\nv 1 0 0\nv 0 0 1\nvt 0.25 0.75\nf 1/1 2/1 3/1\n");
    ASSERT_TRUE(flipped);
    // The second texture coordinate is stored as 1 - v, so 0.75 becomes 0.25.
    EXPECT_EQ(flipped->vertices[0].uv, (Vec2{0.25f, 0.25f}));
}

TEST_F(ObjIo, FilesWithoutTrianglesOrMissingFilesFail) {
    std::string error;
    // Dropping corner 99 leaves two corners and no triangle. The message gives only the file name,
    // unlike the open errors below, which use the path.
    EXPECT_FALSE(read("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 99\n", &error));
    EXPECT_EQ(error, "OBJ file contains no valid triangles: model.obj");
    EXPECT_FALSE(load_obj_file(dir_ / "none.obj", &error));
    EXPECT_EQ(error, "Unable to open OBJ file: " + detail::echoed_path((dir_ / "none.obj").string(), detail::kNoQuote));
    // A FIFO or a device is not opened at all (reading it could block or never end).
    ASSERT_EQ(::mkfifo((dir_ / "pipe.obj").c_str(), 0600), 0);
    // Opening a FIFO for reading waits for a writer, and /dev/zero has no end, so the kind of file
    // must be checked before opening. A directory is refused with the same message.
    for (const std::filesystem::path& p : {dir_ / "pipe.obj", std::filesystem::path("/dev/zero"), dir_}) {
        EXPECT_FALSE(load_obj_file(p, &error)) << p;
        EXPECT_EQ(error, "Unable to open OBJ file: " + detail::echoed_path(p.string(), detail::kNoQuote));
    }
}

TEST_F(ObjIo, ExportWritesCompleteLinesAndReadsBackTheSameGeometry) {
    const auto mesh = read("v 0 0 0\nv 1 0 0\nv 0 0 1\nv 1 0 1\nvt 0.25 0.75\nvn 0 1 0\nf 1/1/1 2/1/1 3/1/1\nf 2/1/1 4/1/1 3/1/1\n");
    ASSERT_TRUE(mesh);
    // Nothing has created \"sub\", so the save has to make the missing directory itself.
    const auto out = dir_ / "sub" / "export.obj";
    std::string error;
    ASSERT_TRUE(save_mesh_obj(*mesh, out, &error)) << error;
    const std::string text = slurp(out);
    EXPECT_EQ(text.rfind("# Exported by QuorGameStudio v3.0.0 (", 0), 0u);
    // The object line holds the source_name, \"model\", and not the name \"obj_model\".
    EXPECT_NE(text.find("\no model\n"), std::string::npos);
    // Export undoes the flip made on reading: the stored 0.25 is written as 1 - 0.25 = 0.75.
    EXPECT_NE(text.find("\nvt 0.25000 0.75000\n"), std::string::npos);
    // Each vertex writes its own position, texture coordinate and normal, so the three numbers of
    // a corner are equal.
    EXPECT_NE(text.find("\nf 1/1/1 2/2/2 3/3/3\n"), std::string::npos);

    const auto back = load_obj_file(out, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->name, "obj_export");
    EXPECT_EQ(back->indices, mesh->indices);
    ASSERT_EQ(back->vertices.size(), mesh->vertices.size());
    // Exact equality works because these values are written without loss in five decimals.
    for (std::size_t i = 0; i < back->vertices.size(); ++i) {
        EXPECT_EQ(back->vertices[i].position, mesh->vertices[i].position);
        EXPECT_EQ(back->vertices[i].normal, mesh->vertices[i].normal);
        EXPECT_EQ(back->vertices[i].uv, mesh->vertices[i].uv);
    }
}

// A file the studio saved, read and saved again, is the same file: every normal written as read (nearly unit
// ones, ones far from unit, a zero one), next to far and tiny positions and texture coordinates near 0 and 1.
TEST_F(ObjIo, ASavedFileReadAndSavedAgainKeepsEveryByte) {
    std::vector<std::string> normals = {"0.00315 1 -0.00025", "0 1 0",          "0.57735 0.57735 0.57735",
                                        "1 2 3",              "-0.3 0.4 0.866", "0 0 0",
                                        "0.70710678 -0.70710678 0", "1e-3 -1 1e-3", "0.99999 0.00447 0",
                                        "-0.00001 0.99999 0.00001", "5 0 0.00002"};
    // And directions all round, as a sculpted mesh has them.
    for (int i = 0; i < 300; ++i) {
        const double a = i * 0.731, b = i * 0.377;
        std::ostringstream n;
        n.precision(9);
        // The last factor is 1, 2 or 3, so many of these directions are not of unit length and the
        // reader has to normalise them.
        n << std::cos(a) * std::sin(b) << ' ' << std::cos(b) << ' ' << std::sin(a) * std::sin(b) * (1 + i % 3);
        normals.push_back(n.str());
    }
    std::string text = "v 12345.678 -0.000004 1e6\nv 1 0 0\nv 0 0 1\nvt 0.00001 0.99999\nvt 1 0\nvt 0.5 0.33333\n";
    for (const std::string& n : normals) text += "vn " + n + "\n";
    // Each normal gets a face of its own on the same three positions, so none is left unreferenced
    // and missing from the saved file.
    for (std::size_t k = 1; k <= normals.size(); ++k) {
        const std::string i = std::to_string(k);
        text += "f 1/1/" + i + " 2/2/" + i + " 3/3/" + i + "\n";
    }
    const auto path = write("round.obj", text);
    std::string saved[2];
    // Both rounds use the same path, so the second reads what the first saved. The two saved texts
    // are compared with each other and not with the input, whose number format differs.
    for (std::string& once : saved) {
        std::string error;
        const auto mesh = load_obj_file(path, &error);
        ASSERT_TRUE(mesh) << error;
        ASSERT_TRUE(save_mesh_obj(*mesh, path, &error)) << error;
        once = slurp(path);
    }
    EXPECT_EQ(saved[0], saved[1]);
    std::istringstream first(saved[0]), second(saved[1]);
    // Lists each differing line, because the comparison of whole files above is hard to read when
    // it fails. It stops at the end of the shorter text.
    for (std::string a, b; std::getline(first, a) && std::getline(second, b);)
        if (a != b) ADD_FAILURE() << a << " became " << b;
}

// A normal that is not a finite vector (an infinite or NaN component) has no direction: read as the stand-in (0, 1, 0)
// as a zero one is, never as NaN; finite components whose squares pass a float's range are still normalised. Each is
// saved as its line, and the file read and saved again keeps its bytes. The writer given such a normal directly
// writes the stand-in too, never "nan" or "inf".
TEST_F(ObjIo, ANormalThatIsNotFiniteIsReadAndSavedAsNoDirection) {
    struct Row {
        const char* vn;     // the statement's three values
        Vec3 read;          // the normal read
        const char* saved;  // its line in the saved file
    };
    // For 1e30 the square is 1e60, beyond the float maximum of about 3.4e38. A length computed in
    // float would be infinite and the direction would be lost, so the expected (1, 0, 0) demands a
    // wider range or prior scaling.
    const Row rows[] = {
        {"inf 0 0", {0, 1, 0}, "vn 0.00000 1.00000 0.00000"},
        {"-inf 0 0", {0, 1, 0}, "vn 0.00000 1.00000 0.00000"},
        {"nan 0 0", {0, 1, 0}, "vn 0.00000 1.00000 0.00000"},
        {"-nan 1 0", {0, 1, 0}, "vn 0.00000 1.00000 0.00000"},
        {"0 +inf -inf", {0, 1, 0}, "vn 0.00000 1.00000 0.00000"},
        {"1 0 infinity", {0, 1, 0}, "vn 0.00000 1.00000 0.00000"},
        {"0 0 0", {0, 1, 0}, "vn 0.00000 1.00000 0.00000"},
        {"1e30 0 0", {1, 0, 0}, "vn 1.00000 0.00000 0.00000"},
        {"0 -3e38 0", {0, -1, 0}, "vn 0.00000 -1.00000 0.00000"},
        {"0 0 5", {0, 0, 1}, "vn 0.00000 0.00000 1.00000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("vn ") + row.vn);
        const auto path = write("normal.obj", std::string(kQuad) + "vn " + row.vn + "\nf 1//1 2//1 3//1\n");
        std::string saved[2];
        for (std::string& once : saved) {
            std::string error;
            const auto mesh = load_obj_file(path, &error);
            ASSERT_TRUE(mesh) << error;
            for (const Vertex& v : mesh->vertices) EXPECT_EQ(v.normal, row.read);
            ASSERT_TRUE(save_mesh_obj(*mesh, path, &error)) << error;
            once = slurp(path);
        }
        // The newlines on both sides make this match a complete line and not part of a longer one.
        EXPECT_NE(saved[0].find(std::string("\n") + row.saved + "\n"), std::string::npos) << saved[0];
        EXPECT_EQ(saved[0], saved[1]);
    }
    for (const float bad : {INFINITY, -INFINITY, NAN}) {
        SCOPED_TRACE(bad);
        MeshAsset mesh;
        mesh.name = "given";
        // Building the vertices directly bypasses the reader, which would already have replaced
        // the bad normal, so the writer's own check is what gets tested.
        for (int i = 0; i < 3; ++i) mesh.vertices.push_back(Vertex{{float(i), 0, float(i % 2)}, {0, bad, 1}, {0, 0}});
        mesh.indices = {0, 1, 2};
        const auto out = dir_ / "given.obj";
        ASSERT_TRUE(save_mesh_obj(mesh, out));
        const std::string first = slurp(out);
        // The search covers the whole text, so the mesh name must not contain these letters
        // either.
        EXPECT_EQ(first.find("nan"), std::string::npos);
        EXPECT_EQ(first.find("inf"), std::string::npos);
        EXPECT_NE(first.find("\nvn 0.00000 1.00000 0.00000\n"), std::string::npos) << first;
        const auto back = load_obj_file(out);
        ASSERT_TRUE(back);
        ASSERT_TRUE(save_mesh_obj(*back, out));
        EXPECT_EQ(slurp(out), first);
    }
}

TEST_F(ObjIo, ExportDropsIncompleteTrianglesAndNeverCutsALine) {
    MeshAsset mesh;
    mesh.name = "big";
    // The largest floats give the longest fixed-point text: 39 digits, a point and five decimals,
    // plus a sign, make 46 characters. The whole line runs to 141, which would expose a line
    // buffer that is too short.
    for (int i = 0; i < 3; ++i) mesh.vertices.push_back(Vertex{{-FLT_MAX, FLT_MAX, -FLT_MAX}, {0, 1, 0}, {0, 0}});
    // Seven indices make two triangles, and the last index is left over. The triangles have no
    // area because the positions coincide, yet both are still exported.
    mesh.indices = {0, 1, 2, 2, 1, 0, 1};
    const auto out = dir_ / "big.obj";
    ASSERT_TRUE(save_mesh_obj(mesh, out));
    const std::string text = slurp(out);
    std::size_t faces = 0;
    // Searching from one past the last match moves the scan forward. The leading newline counts
    // only lines that start with the face keyword.
    for (std::size_t at = text.find("\nf "); at != std::string::npos; at = text.find("\nf ", at + 1)) ++faces;
    EXPECT_EQ(faces, 2u);
    EXPECT_NE(text.find("\no big\n"), std::string::npos);
    const std::string v_line = "v -340282346638528859811704183484516925440.00000 "
                               "340282346638528859811704183484516925440.00000 "
                               "-340282346638528859811704183484516925440.00000\n";
    EXPECT_NE(text.find(v_line), std::string::npos);
    const auto back = load_obj_file(out);
    ASSERT_TRUE(back);
    // The printed digits are the exact value, so parsing must return the same float and not
    // overflow to infinity.
    EXPECT_EQ(back->vertices[0].position.x, -FLT_MAX);

    std::string error;
    // An empty mesh is refused with its own message, rather than producing a file that the loader
    // would reject for having no triangles.
    EXPECT_FALSE(save_mesh_obj(MeshAsset{}, out, &error));
    EXPECT_EQ(error, "Mesh has no geometry to export");
}

}  // namespace
}  // namespace quor
