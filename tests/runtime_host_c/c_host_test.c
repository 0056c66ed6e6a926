/* A host program written in C: boots the exported fixture game from memory through the host interface and
 * walks every call once. Usage: c_host_test ARCHIVE. Exit 0 when every check holds. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runtime/host/quor_runtime_host.h"

static int failures = 0;

/* Counts a failure and goes on, so one run reports every broken check. The do/while wrapper makes
   the macro a single statement that needs its semicolon, so it also works in an if without braces. */
#define CHECK(cond)                                                        \
    do {                                                                   \
        if (!(cond)) {                                                     \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            ++failures;                                                    \
        }                                                                  \
    } while (0)

/* Returns a malloc'd buffer that the caller must free, or NULL when the file cannot be opened, is
   empty or is read short. */
static unsigned char* read_file(const char* path, size_t* size) {
    FILE* f = fopen(path, "rb");
    unsigned char* bytes = NULL;
    long length;
    if (f == NULL) return NULL;
    /* Seeks to the end to learn the size, then back to the start for reading. The size must be
       above zero, which rules out both an empty file and the -1 that ftell returns on failure. */
    if (fseek(f, 0, SEEK_END) == 0 && (length = ftell(f)) > 0 && fseek(f, 0, SEEK_SET) == 0) {
        bytes = (unsigned char*)malloc((size_t)length);
        if (bytes != NULL && fread(bytes, 1, (size_t)length, f) != (size_t)length) {
            free(bytes);
            bytes = NULL;
        }
        *size = (size_t)length;
    }
    fclose(f);
    return bytes;
}

int main(int argc, char** argv) {
    size_t size = 0;
    unsigned char* image;
    RuntimeHandle handle;
    RuntimeHostTelemetry telemetry;
    char* text;
    char* exact;
    char* short_buffer;
    int32_t length;
    int32_t i;

    /* Exit code 2 means the test could not start, for want of an argument or a readable archive; 1
       means that a check failed. */
    if (argc < 2) {
        fprintf(stderr, "usage: c_host_test ARCHIVE\n");
        return 2;
    }
    image = read_file(argv[1], &size);
    if (image == NULL) {
        fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }

    CHECK(quor_runtime_abi_version() == 2);
    CHECK(quor_runtime_create_from_pak(NULL, size, NULL) == NULL);
    CHECK(quor_runtime_create_from_pak(image, 0, NULL) == NULL);

    handle = quor_runtime_create_from_pak(image, size, NULL);
    CHECK(handle != NULL);
    /* The image is the host's again once the call returns. */
    memset(image, 0xAB, size);
    free(image);
    /* CHECK does not stop the program, so a missing handle has to end it here. The image has
       already been freed. */
    if (handle == NULL) return 1;

    /* Before any tick: the exported scene as it was built. */
    memset(&telemetry, 0x5A, sizeof telemetry);
    CHECK(quor_runtime_get_telemetry(handle, &telemetry) == 0);
    CHECK(quor_runtime_get_telemetry(handle, NULL) == -1);
    CHECK(telemetry.player_x == 0.0 && telemetry.player_y == 0.5 && telemetry.player_z == 0.0);
    CHECK(telemetry.vehicle_speed_kmh == 0.0f);
    CHECK(telemetry.vehicle_health == 40.0f);
    CHECK(telemetry.entity_count == 3);
    CHECK(telemetry.loaded_chunks == 0);
    CHECK(telemetry.mission_score == 0);
    CHECK(telemetry.wanted_stars == 0);
    CHECK(telemetry.reserved[0] == 0 && telemetry.reserved[1] == 0 && telemetry.reserved[2] == 0);

    /* One neutral frame: the car stays where it stood. The fixture is no open-world scene, so it plays
     * alone: no city chunk streams in around it and no wanted level rises. */
    CHECK(quor_runtime_tick(handle, NULL, 1.0f / 60.0f) == 0);
    CHECK(quor_runtime_tick(NULL, NULL, 1.0f / 60.0f) == -1);
    CHECK(quor_runtime_get_telemetry(handle, &telemetry) == 0);
    CHECK(telemetry.loaded_chunks == 0);
    CHECK(telemetry.entity_count == 3);
    /* A range and not an exact value, because the physics step may shift the car slightly. */
    CHECK(telemetry.player_x > -1.0 && telemetry.player_x < 1.0);
    CHECK(telemetry.player_z > -1.0 && telemetry.player_z < 1.0);
    CHECK(telemetry.vehicle_health == 40.0f);
    CHECK(telemetry.wanted_stars == 0);

    /* The car starts damaged at 40, so the rise to 100 shows that the repair took effect and did
       not just report success. */
    CHECK(quor_runtime_repair_vehicle(handle) == 0);
    CHECK(quor_runtime_get_telemetry(handle, &telemetry) == 0);
    CHECK(telemetry.vehicle_health == 100.0f);

    text = (char*)malloc(1 << 20);
    length = text != NULL ? quor_runtime_save_snapshot_json(handle, text, 1 << 20) : -1;
    CHECK(length > 0);
    if (length > 0) {
        /* The returned length leaves out the terminating zero, so length + 1 is the smallest
           buffer that fits. The other buffer is one byte shorter and must be refused. */
        exact = (char*)malloc((size_t)length + 1);
        short_buffer = (char*)malloc((size_t)length);
        CHECK(quor_runtime_save_snapshot_json(handle, exact, (size_t)length + 1) == length);
        CHECK(exact[length] == '\0' && memcmp(exact, text, (size_t)length) == 0);

        memset(short_buffer, 'x', (size_t)length);
        CHECK(quor_runtime_save_snapshot_json(handle, short_buffer, (size_t)length) == -2);
        /* Stops at the first byte that is no longer 'x', so i reaches length only if the refused
           save wrote nothing, not even a partial text. */
        for (i = 0; i < length && short_buffer[i] == 'x'; ++i) {
        }
        CHECK(i == length);
        CHECK(quor_runtime_save_snapshot_json(handle, short_buffer, 0) == -1);

        /* The session must accept its own snapshot. The text after it breaks off in the middle of
           an object and is refused with -2. */
        CHECK(quor_runtime_load_snapshot_json(handle, exact) == 0);
        CHECK(quor_runtime_load_snapshot_json(handle, "{\"player_pos\":") == -2);
        CHECK(quor_runtime_load_snapshot_json(handle, NULL) == -1);
        free(exact);
        free(short_buffer);
    }
    free(text);

    quor_runtime_destroy(NULL);
    quor_runtime_destroy(handle);

    if (failures != 0) {
        fprintf(stderr, "%d check(s) failed\n", failures);
        return 1;
    }
    return 0;
}
